#pragma once

namespace Gloamrun {

// How the lists of choices of the authoring tools open a database. The running game has no such tools: there it logs
// an error and gives null.
struct ConfigDatabase {
    template <class T>
    static const T* Load()
    {
        RefuseOutsideAuthoring();
        return nullptr;
    }

private:
    static void RefuseOutsideAuthoring();
};

} // namespace Gloamrun
