// A GLib object held for a scope (libgsf's inputs and documents): its reference dropped at the end.
#pragma once

#include <glib-object.h>

namespace tesk {

template <class T>
struct GUnref {
    T* p = nullptr;

    GUnref() = default;
    explicit GUnref(T* q) : p(q) {}
    GUnref(const GUnref&) = delete;
    GUnref& operator=(const GUnref&) = delete;
    ~GUnref() {
        if (p) g_object_unref(p);
    }
};

}  // namespace tesk
