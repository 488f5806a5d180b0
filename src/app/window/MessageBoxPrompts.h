#pragma once

#include "core/PromptService.h"

#include <QMessageBox>

#include <memory>

namespace glimmora {

// Prompts as message boxes with the application title as caption.
class MessageBoxPrompts : public PromptService {
public:
    explicit MessageBoxPrompts(QWidget* parent = nullptr) : parent_(parent) {}

    PromptAnswer ask(const PromptRequest& request) override;

    // The box ask() shows, ready to run.
    static std::unique_ptr<QMessageBox> createBox(const PromptRequest& request, QWidget* parent);

private:
    QWidget* parent_;
};

} // namespace glimmora
