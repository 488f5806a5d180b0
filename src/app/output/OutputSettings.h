#pragma once

#include "imaging/output/PictureOutputs.h"
#include "imaging/output/ResizeParameters.h"

#include <QString>

namespace glimmora {

class SettingsStore;

// The choices of the resize panel, as the user last left them.
struct ResizePanelChoices {
    ResizeParameters parameters;        // Resize
    bool makeCopy = true;               // ResizeMakeCopy
    bool forInternet = false;           // ResizeInternet
    bool internetHighQuality = false;   // ResizeInternetHQ
};

ResizePanelChoices readResizePanelChoices(SettingsStore& settings);
void storeResizePanelChoices(SettingsStore& settings, const ResizePanelChoices& choices);

// Everything a resize run reads: the panel's choices, the original kept before a picture is
// changed in its place, the turn by the orientation flag, and copies made in the working folder.
ResizeChoices resizeChoices(SettingsStore& settings, const ResizePanelChoices& panel);

// The choices of the mail panel, as the user last left them.
struct MailPanelChoices {
    ResizeParameters parameters;        // SendMailResize
    bool stripsPictureData = true;      // SendMailPictureData: "Don't send picture data"
    bool sendsUnchanged = false;        // SendMailNoResize: "Send picture unchanged"
};

MailPanelChoices readMailPanelChoices(SettingsStore& settings);
void storeMailPanelChoices(SettingsStore& settings, const MailPanelChoices& choices);

// The extension of the format the convert panel converts into last, ".jpg" at first.
QString readConvertExtension(SettingsStore& settings);
void storeConvertExtension(SettingsStore& settings, const QString& extension);

} // namespace glimmora
