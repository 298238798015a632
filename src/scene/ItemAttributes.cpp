/*
 * Fills an ItemAttributes record one named attribute at a time. Text fields are copied as given,
 * while whole-number and decimal fields are looked up in two static tables of member pointers and
 * set from the value's leading number. Names are compared exactly, so case matters.
 */
#include "scene/ItemAttributes.h"

#include "platform/TextNumbers.h"

bool ItemAttributes::set(const std::string& attribute, const std::string& value) {
    struct IntegerField {
        const char* name;
        std::int32_t ItemAttributes::*field;
    };
    // Each entry pairs a file attribute with the member it writes, so one loop serves all nine
    // integer fields and a new field needs only a row here.
    static const IntegerField INTEGERS[] = {
        {"layer", &ItemAttributes::layer},
        {"majorGroupID", &ItemAttributes::majorGroupID},
        {"minorGroupID", &ItemAttributes::minorGroupID},
        {"R", &ItemAttributes::R},
        {"G", &ItemAttributes::G},
        {"B", &ItemAttributes::B},
        {"A", &ItemAttributes::A},
        {"type", &ItemAttributes::type},
        {"typeId", &ItemAttributes::typeId},
    };
    struct DecimalField {
        const char* name;
        float ItemAttributes::*field;
    };
    static const DecimalField DECIMALS[] = {
        {"x", &ItemAttributes::x}, {"y", &ItemAttributes::y}, {"angle", &ItemAttributes::angle}};

    if (attribute == "name") {
        name = value;
        return true;
    }
    if (attribute == "image") {
        image = value;
        return true;
    }
    if (attribute == "infoTip") {
        infoTip = value;
        return true;
    }
    for (const IntegerField& f : INTEGERS)
        if (attribute == f.name) {
            this->*f.field = leadingInteger(value);
            return true;
        }
    for (const DecimalField& f : DECIMALS)
        if (attribute == f.name) {
            this->*f.field = leadingDecimal(value);
            return true;
        }
    return false;
}
