#pragma once

namespace tarvelo {

// Base of every object whose state another object of its kind can be copied into.
class TPersistent {
public:
    TPersistent() = default;
    virtual ~TPersistent() = default;

    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;

    // Copies the state of source into this object. A source of a class this
    // object does not know is ignored, without an error.
    virtual void Assign(const TPersistent* source) { (void)source; }
};

} // namespace tarvelo
