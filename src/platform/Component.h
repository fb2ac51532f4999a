#pragma once
// A piece of a scene's logic. The scene runs every component's Awake, then every
// component's Start, then Update once per frame.

namespace platform {

class Component {
public:
    virtual ~Component() = default;
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
};

}  // namespace platform
