#pragma once

#include <stdexcept>

// A failed step inside one call; never leaves the library, whose exports
// answer 0 instead.
class RimcutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
