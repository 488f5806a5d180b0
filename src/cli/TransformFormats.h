#pragma once

#include "app/startup/ProgramSession.h"
#include "catalogue/FormatRegistry.h"
#include "core/SettingsStore.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace glimmora::cli {

// The picture formats a transformation command needs for its files. The built-in formats are
// registered before any plug-in, and the JPEG format takes the JPEG extensions, so for JPEG files
// alone the built-in formats decide and no plug-in is loaded. Any other file gets every format
// of a program session, the plug-ins' included.
class TransformFormats {
public:
    explicit TransformFormats(const QStringList& files);

    const FormatRegistry& registry() const { return session_ ? session_->formats : builtIn_; }

private:
    std::unique_ptr<ProgramSession> session_;
    std::optional<SettingsStore> settings_;
    FormatRegistry builtIn_;
};

} // namespace glimmora::cli
