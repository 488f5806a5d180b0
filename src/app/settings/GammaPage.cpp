/*
 * Lays out the gamma page: a heading with its introduction, the monitor group, a row with the
 * test-pattern button, then the printer group. Each group's gammaChosen is written straight to the
 * store; only a monitor change also calls refreshViews_, since the printer gamma does not alter
 * what is on screen. activate loads both groups with showGamma, which sends no signal, so showing
 * the stored values writes nothing back.
 */
#include "GammaPage.h"

#include "GammaGroup.h"
#include "PageHeading.h"

#include "core/SettingsStore.h"
#include "core/StringTable.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace glimmora {
namespace {

constexpr int titleText = 33143;
constexpr int monitorText = 33004;
constexpr int printerText = 33005;
// "Gamma test pattern"
constexpr int testPatternText = 33314;

QString introduction()
{
    return QStringLiteral("The gamma correction makes the middle tones of each color channel lighter (values above "
                          "1.00) or darker (values below 1.00), separately for the monitor and for printing.\nThe "
                          "gamma test pattern shows which values suit your monitor.");
}

} // namespace

GammaPage::GammaPage(SettingsStore& settings, std::function<void()> refreshViews,
                     std::function<void()> showTestPattern, QWidget* parent)
    : ContentScreen(parent), settings_(settings), refreshViews_(std::move(refreshViews)),
      monitor_(new GammaGroup(monitorText)), printer_(new GammaGroup(printerText)),
      testPatternButton_(new QPushButton(text(testPatternText)))
{
    connect(monitor_, &GammaGroup::gammaChosen, this, [this](Gamma gamma) {
        storeMonitorGamma(settings_, gamma);
        // Called without a check, so the page must be given a non-empty refreshViews; an empty
        // std::function throws here.
        refreshViews_();
    });
    connect(printer_, &GammaGroup::gammaChosen, this, [this](Gamma gamma) { storePrinterGamma(settings_, gamma); });
    // The callable is moved into the connection, which owns it from then on.
    connect(testPatternButton_, &QPushButton::clicked, this, std::move(showTestPattern));

    auto* testPatternRow = new QHBoxLayout;
    testPatternRow->addWidget(testPatternButton_);
    // The stretch keeps the button at its own width on the left of the row.
    testPatternRow->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    addPageHeading(*layout, text(titleText), introduction());
    layout->addWidget(monitor_);
    layout->addLayout(testPatternRow);
    layout->addWidget(printer_);
    layout->addStretch(1);
}

void GammaPage::activate(quint64 /*value*/)
{
    monitor_->showGamma(monitorGamma(settings_));
    printer_->showGamma(printerGamma(settings_));
}

} // namespace glimmora
