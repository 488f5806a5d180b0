#pragma once

#include "glimmora/PluginInterface.h"

namespace glimmora::copypaths {

// Puts the paths of the pictures on the clipboard, one a line, and asks for no pictures.
class CopyPathsFunction final : public plugin::PictureFunction {
public:
    void destroy() override;
    const char16_t* title() override;
    const char16_t* description() override;
    void begin(plugin::FunctionRequest& request, void* mainWindow, const char16_t* const* paths,
               int count) override;

private:
    ~CopyPathsFunction() = default;
};

} // namespace glimmora::copypaths
