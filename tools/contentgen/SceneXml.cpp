#include "SceneXml.h"

#include "AnimationXml.h"

SceneXml& SceneXml::item(const SceneItem& row) {
    rows_ += "  <Item name=\"" + xmlEscaped(row.name) + "\"";
    if (row.withImage) rows_ += " image=\"" + xmlEscaped(row.image) + "\"";
    rows_ += " layer=\"" + std::to_string(row.layer) + "\" majorGroupID=\"" + std::to_string(row.majorGroupID) +
             "\" minorGroupID=\"" + std::to_string(row.minorGroupID) + "\" x=\"" + std::to_string(row.x) + "\" y=\"" +
             std::to_string(row.y) + "\" angle=\"0\" R=\"255\" G=\"255\" B=\"255\" A=\"255\" type=\"" +
             std::to_string(row.type) + "\" infoTip=\"" + xmlEscaped(row.infoTip) + "\" typeId=\"" +
             std::to_string(row.typeId) + "\"/>\n";
    return *this;
}
