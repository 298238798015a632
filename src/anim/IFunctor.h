#pragma once

#include <memory>

// A callable taking two arguments. IFunctor<R, void, void> takes none.
template <typename R, typename A1, typename A2>
class IFunctor {
public:
    virtual R operator()(A1 first, A2 second) = 0;
    virtual std::unique_ptr<IFunctor> clone() const = 0;
    virtual ~IFunctor() = default;
};

template <typename R>
class IFunctor<R, void, void> {
public:
    virtual R operator()() = 0;
    virtual std::unique_ptr<IFunctor> clone() const = 0;
    virtual ~IFunctor() = default;
};
