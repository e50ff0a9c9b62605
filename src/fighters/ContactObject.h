#pragma once

namespace engine {
class Collision2D;
class GameObject;
}  // namespace engine

namespace Tumblekin {

// The object whose tag and layer a contact rule looks at: the other shape's own object (a blade
// or a foot sole may be a shape on a child of its body), or the other body's object.
class ContactObject {
public:
    ContactObject() = delete;
    static engine::GameObject* Of(const engine::Collision2D& collision);
};

}  // namespace Tumblekin
