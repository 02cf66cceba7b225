#pragma once

#include <clocale>
#include <locale.h>

// libarchive converts names through the character set of the current
// locale; under a locale that is not UTF-8 (a bare "C" locale) every name
// outside ASCII would be lost. While a scope lives, the calling thread
// works in the C.UTF-8 locale; the process's own locale is left alone.
class Utf8LocaleScope
{
public:
    Utf8LocaleScope()
    {
        static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
        if (utf8)
            m_previous = uselocale(utf8);
    }
    ~Utf8LocaleScope()
    {
        if (m_previous)
            uselocale(m_previous);
    }
    Utf8LocaleScope(const Utf8LocaleScope &) = delete;
    Utf8LocaleScope &operator=(const Utf8LocaleScope &) = delete;

private:
    locale_t m_previous = locale_t(nullptr);
};
