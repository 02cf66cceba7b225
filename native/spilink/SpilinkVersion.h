#pragma once

// The version record of the plug-in link library, until the programs'
// version marker can carry it.
namespace SpilinkVersion {
inline constexpr unsigned FileVersion[4] = {1, 0, 2, 1};
inline constexpr unsigned ProductVersion[4] = {1, 0, 0, 1};
inline constexpr char FileDescription[] = "Susie Plug-in Link DLL";
inline constexpr char InternalName[] = "Spilink";
inline constexpr char ProductName[] = "Spilink";
inline constexpr char OriginalFilename[] = "Spilink.dll";
} // namespace SpilinkVersion
