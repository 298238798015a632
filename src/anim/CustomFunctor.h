/*
 * Binds an object pointer to one of its member functions so the pair can be called through
 * IFunctor; the void, void specialization covers member functions with no arguments.
 */
#pragma once

#include "anim/IFunctor.h"

#include <memory>

// Calls a member function on an object it does not own.
template <typename T, typename R, typename A1, typename A2>
class CustomFunctor : public IFunctor<R, A1, A2> {
public:
    using Method = R (T::*)(A1, A2);

    CustomFunctor(T* object, Method method) : object_(object), method_(method) {}

    R operator()(A1 first, A2 second) override { return (object_->*method_)(first, second); }
    // The clone copies both pointers, so it calls the same object, which must outlive the original
    // and every clone.
    std::unique_ptr<IFunctor<R, A1, A2>> clone() const override { return std::make_unique<CustomFunctor>(*this); }

private:
    T* object_;
    Method method_;
};

template <typename T, typename R>
class CustomFunctor<T, R, void, void> : public IFunctor<R, void, void> {
public:
    using Method = R (T::*)();

    CustomFunctor(T* object, Method method) : object_(object), method_(method) {}

    R operator()() override { return (object_->*method_)(); }
    std::unique_ptr<IFunctor<R, void, void>> clone() const override { return std::make_unique<CustomFunctor>(*this); }

private:
    T* object_;
    Method method_;
};
