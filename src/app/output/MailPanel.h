#pragma once

#include "OutputPanel.h"
#include "OutputSettings.h"

class QCheckBox;

namespace glimmora {

class ResizeParametersEditor;

// Task panel 2, "Send picture selection as EMail": the record of the mail copies, "Don't send
// picture data" and "Send picture unchanged" (which leaves the other controls nothing to
// decide); the start button is "Send". The panel only collects the choices: "Send" emits
// startRequested(), and choices() tells what the user chose. The boxes are named
// "stripPictureData" and "sendUnchanged".
class MailPanel : public OutputPanel {
    Q_OBJECT

public:
    explicit MailPanel(const MailPanelChoices& choices, QWidget* parent = nullptr);

    MailPanelChoices choices() const;
    ResizeParameters parameters() const;
    bool stripsPictureData() const;
    bool sendsUnchanged() const;

    // The unchanged pictures are named in the plural when several are selected.
    void setSeveralPictures(bool several);

private:
    void followSendUnchanged();

    ResizeParametersEditor* editor_;
    QCheckBox* stripPictureData_;
    QCheckBox* sendUnchanged_;
};

} // namespace glimmora
