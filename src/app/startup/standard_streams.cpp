#include "standard_streams.h"

#include <cstdio>

#ifdef _WIN32
#include <string>

#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace ekhometron {

namespace {

std::FILE* _file(Stream stream)
{
    return stream == Stream::Out ? stdout : stderr;
}

// A file or a pipe takes the UTF-8 bytes as they are.
void _writeBytes(std::string_view text, Stream stream)
{
    std::FILE* file = _file(stream);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
}

#ifdef _WIN32

DWORD _handleId(Stream stream)
{
    return stream == Stream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
}

// A handle that leads somewhere: a console, a file or a pipe.
bool _usable(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

std::wstring _wide(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// Points STREAM at the console, for the C library and for Windows' own
// handle alike, so that every writer finds the same place.
void _toConsole(Stream stream)
{
    std::FILE* file = _file(stream);
    if (std::freopen("CONOUT$", "w", file) == nullptr)
        return;
    std::setvbuf(file, nullptr, _IONBF, 0);
    SetStdHandle(_handleId(stream), reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))));
}

#endif

} // namespace

#ifdef _WIN32

void joinParentConsole()
{
    const bool outUsable = _usable(GetStdHandle(STD_OUTPUT_HANDLE));
    const bool errorUsable = _usable(GetStdHandle(STD_ERROR_HANDLE));
    if (outUsable && errorUsable)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // Only the streams that were not redirected go to the console.
    if (!outUsable)
        _toConsole(Stream::Out);
    if (!errorUsable)
        _toConsole(Stream::Error);
}

void tell(std::string_view text, Stream stream)
{
    HANDLE handle = GetStdHandle(_handleId(stream));
    if (!_usable(handle)) {
        const std::wstring wide = _wide(text);
        MessageBoxW(nullptr, wide.c_str(), L"Эхометрон",
                    MB_OK | (stream == Stream::Error ? MB_ICONERROR : MB_ICONINFORMATION));
        return;
    }
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        // A console shows UTF-16 whatever its code page.
        std::fflush(_file(stream));
        const std::wstring wide = _wide(text);
        DWORD written = 0;
        WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    _writeBytes(text, stream);
}

#else

void joinParentConsole()
{
}

void tell(std::string_view text, Stream stream)
{
    _writeBytes(text, stream);
}

#endif

} // namespace ekhometron
