/*
 * Linear interpolation reads the slope of a linear property; any other property, or null, gives 0.
 */
#include "anim/MathFunction.h"

float MathFunction::linear(float t, MathFunctionProperty* property) {
    auto* line = dynamic_cast<MathFunctionPropertyLinear*>(property);
    return line ? line->slope * t : 0.0f;
}
