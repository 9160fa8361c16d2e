#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace quorravel {

/// The base of a resource that is read from an XML asset: a root with one element "data", whose children hold numbers
/// and lists of numbers with commas between them.
class XmlRes {
public:
    virtual ~XmlRes() = default;

    bool init(const std::string& path) { return loadXML(path); }
    /// False when the file is missing or broken, or lacks a number that `readData` asks for.
    bool loadXML(const std::string& path);

    static std::vector<std::string> split(const std::string& text, char separator);

protected:
    using Element = tinyxml2::XMLElement;

    virtual void readData(const Element& data) = 0;

    // Each reads the child with that name. What is not there reads as 0 and fails the load.
    std::int64_t getXMLLongLongValue(const Element& parent, const char* name);
    float getXMLfloatValue(const Element& parent, const char* name);
    void getXMLintArray(const Element& parent, const char* name, std::span<int> values);
    void getXMLlonglongArray(const Element& parent, const char* name, std::span<std::int64_t> values);
    void getXMLfloatArray(const Element& parent, const char* name, std::span<float> values);
    void failLoad() { complete_ = false; }

private:
    template <class Number, class Parse>
    void readList(const Element& parent, const char* name, std::span<Number> values, Parse parse);

    bool complete_ = false;
};

}  // namespace quorravel
