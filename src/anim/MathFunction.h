#pragma once

#include <functional>
#include <memory>

// Parameters of an interpolation function.
class MathFunctionProperty {
public:
    virtual ~MathFunctionProperty() = default;
    virtual std::unique_ptr<MathFunctionProperty> clone() const = 0;
    virtual int getType() const = 0;
};

class MathFunctionPropertyLinear : public MathFunctionProperty {
public:
    explicit MathFunctionPropertyLinear(float slope) : slope(slope) {}
    std::unique_ptr<MathFunctionProperty> clone() const override {
        return std::make_unique<MathFunctionPropertyLinear>(slope);
    }
    int getType() const override { return 0; }

    float slope;
};

// An interpolation function a keyframe names by "TypeInterpolator". Playback
// always interpolates linearly; the function is kept with its keyframe for
// content that asks for it.
class MathFunction {
public:
    using Functor = std::function<float(float, MathFunctionProperty*)>;

    MathFunction(Functor functor, std::unique_ptr<MathFunctionProperty> property)
        : property_(std::move(property)), functor_(std::move(functor)) {}
    virtual ~MathFunction() = default;

    virtual void setRange(float low, float high) {
        low_ = low;
        high_ = high;
    }
    virtual float evaluate(float t) { return functor_ ? functor_(t, property_.get()) : 0.0f; }
    std::unique_ptr<MathFunction> clone() const {
        return std::make_unique<MathFunction>(functor_, property_ ? property_->clone() : nullptr);
    }

    // slope * t, in float.
    static float linear(float t, MathFunctionProperty* property);

private:
    std::unique_ptr<MathFunctionProperty> property_;
    Functor functor_;
    float low_ = 1.0f, high_ = -1.0f;
};
