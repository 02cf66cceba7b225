#pragma once

// What the web engine needs before its first page: the engine's sandbox
// cannot start for the root user, so it is switched off only then.
class WebEngineStart
{
public:
    static void prepare();
};
