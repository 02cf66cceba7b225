#pragma once

// The OpenGL context that the web engine shares its pictures through. The
// engine looks for it when its library loads and otherwise draws without
// the graphics processor; having the application make it at its start would
// cost every start a GL context, its threads and tens of MiB, so it is made
// just before the preview plug-in loads, while no window of the program
// uses GL yet.
class SharedGlContext
{
public:
    // Makes the context once; later calls do nothing.
    static void prepare();
    // Whether the context is there (made here or by the application).
    static bool exists();
};
