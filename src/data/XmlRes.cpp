/*
 * Loads an XML asset and hands its data element to the subclass's readData, which pulls numbers
 * out through the readers below. They all end in readList, so missing input is treated alike for
 * every number type. A failed read only clears complete_, so one bad number fails the load while
 * the others are still stored.
 */
#include "data/XmlRes.h"

#include <tinyxml2.h>

#include "engine/base/Files.h"
#include "save/SaveText.h"

namespace quorravel {

bool XmlRes::loadXML(const std::string& path) {
    // A file that cannot be read becomes an empty text, which tinyxml2 reports as an error, so it
    // ends without a root just as broken XML does.
    const std::string text = files().read(path).value_or("");
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    const Element* root = document.Error() ? nullptr : document.RootElement();
    const Element* data = root ? root->FirstChildElement("data") : nullptr;

    // Set before readData, which may clear it again through failLoad.
    complete_ = data != nullptr;
    if (data) readData(*data);
    if (!complete_) files().reportMissing("data", path);
    return complete_;
}

std::vector<std::string> XmlRes::split(const std::string& text, char separator) {
    return splitText(text, {&separator, 1});
}

template <class Number, class Parse>
void XmlRes::readList(const Element& parent, const char* name, std::span<Number> values, Parse parse) {
    const Element* child = parent.FirstChildElement(name);
    std::vector<std::string> parts = split(child && child->GetText() ? child->GetText() : "", ',');
    // Fits the list to the target: extra entries are dropped and absent ones become empty texts.
    // "3,5" read into three values gives 3, 5 and 0, and fails the load.
    parts.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto number = parse(parts[i]);
        if (!number) failLoad();
        values[i] = static_cast<Number>(number.value_or(0));
    }
}

std::int64_t XmlRes::getXMLLongLongValue(const Element& parent, const char* name) {
    std::int64_t value = 0;
    getXMLlonglongArray(parent, name, {&value, 1});
    return value;
}

float XmlRes::getXMLfloatValue(const Element& parent, const char* name) {
    float value = 0;
    getXMLfloatArray(parent, name, {&value, 1});
    return value;
}

void XmlRes::getXMLintArray(const Element& parent, const char* name, std::span<int> values) {
    readList(parent, name, values, leadingInt);
}

void XmlRes::getXMLlonglongArray(const Element& parent, const char* name, std::span<std::int64_t> values) {
    readList(parent, name, values, leadingInt64);
}

void XmlRes::getXMLfloatArray(const Element& parent, const char* name, std::span<float> values) {
    readList(parent, name, values, leadingDouble);
}

}  // namespace quorravel
