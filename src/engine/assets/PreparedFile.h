#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Math.h"

namespace engine {

// The prepared form of a content file: every value already converted to what
// the field holds, every template instance already expanded, every reference
// already turned into an object index. Building objects from it does no parsing.

struct PreparedMember;

struct PreparedValue {
    const TypeInfo* type = nullptr;
    bool boolean = false;
    int integer = 0;  // Int and Enum
    float real = 0.0f;
    std::string text;  // String; Asset: the asset's name
    Vec3 vector;
    Color color;
    std::shared_ptr<void> asset;
    // ObjectRef and ComponentRef: index into PreparedFile::objects, -1 for none.
    int objectIndex = -1;
    // Until the whole file is expanded, a reference holds the path it names.
    std::string refPath;
    bool refPending = false;
    // "<file>: object "A/B", component "C", field "d[0].e"", for reference errors.
    std::string where;
    std::vector<PreparedValue> items;       // List
    std::vector<PreparedMember> members;    // Struct
};

struct PreparedMember {
    const FieldInfo* field = nullptr;
    PreparedValue value;
};

struct PreparedComponent {
    const ComponentTypeInfo* type = nullptr;
    bool enabled = true;
    std::vector<PreparedMember> fields;
};

struct PreparedObject {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position;
    float rotation = 0.0f;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    int parent = -1;  // index of the parent in PreparedFile::objects; parents come first
    std::string path;  // "Root/Child" inside the file, for messages and references
    std::vector<PreparedComponent> components;
};

struct PreparedFile {
    std::string displayName;  // the file as messages name it
    std::vector<PreparedObject> objects;  // depth first, parents before children
};

}  // namespace engine
