#pragma once

#include "support/ProgramFoldersFixture.h"
#include "views/ContentScreen.h"
#include "app/window/MainWindow.h"
#include "app/window/PlaceholderScreen.h"
#include "app/window/ScreenTabBar.h"
#include "app/window/ScreenValues.h"

#include "catalogue/CommentStore.h"
#include "catalogue/FormatRegistry.h"
#include "catalogue/PictureReader.h"
#include "core/SettingsStore.h"
#include "imaging/formats/BuiltInFormats.h"

#include "support/JpegFixture.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSplitter>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace glimmora::test {

namespace S = ScreenValue;

// A picture screen that takes the keys it is told to take and every wheel turn, and records
// what it was offered.
class InputRecordingScreen : public ContentScreen {
public:
    InputRecordingScreen() : edit(new QLineEdit(this)) {}

    void activate(quint64 /*value*/) override {}
    bool handleKey(QKeyEvent* event) override
    {
        offeredKeys.append(event->key());
        return takenKeys.contains(event->key());
    }
    bool handleWheel(QWheelEvent* /*event*/) override
    {
        ++wheelTurns;
        return true;
    }

    QLineEdit* edit;
    QList<int> takenKeys;
    QList<int> offeredKeys;
    int wheelTurns = 0;
};

class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture()
        : settings(test::foldersIn(root)),
          reader(extensions, comments)
    {
        registerBuiltInFormats(formats, settings, false);
        extensions.setReadable({QStringLiteral(".jpg")});
        // Folders as the window names them: without a closing "/".
        pictures = QDir::cleanPath(root.makeFolder(QStringLiteral("pictures")));
        firstPicture = root.write(QStringLiteral("pictures/a.jpg"), test::plainJpeg());
        secondPicture = root.write(QStringLiteral("pictures/b.jpg"), test::plainJpeg());
        // The folder last used, so that no test reads the user's own pictures folder.
        settings.setText(QStringLiteral("LastUsedFolder"), pictures);
    }

    // prepare is done to the window before it opens. The display styles show stand-ins that name
    // what they would show, unless realViews is set: these tests are about the window.
    std::unique_ptr<MainWindow> openWindow(StartRequests requests = {},
                                           const std::function<void(MainWindow&)>& prepare = {}, bool realViews = false)
    {
        auto window = std::make_unique<MainWindow>(settings, reader, extensions, formats, std::move(requests));
        if (!realViews)
            showStandIns(*window);
        if (prepare)
            prepare(*window);
        window->open();
        window->show();
        QCoreApplication::processEvents();
        return window;
    }

    static void showStandIns(MainWindow& window)
    {
        for (const quint64 style : {S::StandardView, S::OverviewPage, S::DetailView, S::SideBySideView}) {
            window.setScreenMaker(style, [&window, style] {
                return new PlaceholderScreen(
                    style, [&window](quint64 value) { window.setScreen(value); },
                    [&window] { return window.currentList().title(window.currentFolder()); });
            });
        }
    }

    // Closes the window as the user does; it stores what it keeps.
    static void closeWindow(std::unique_ptr<MainWindow>& window)
    {
        window->close();
        window.reset();
    }

    // Drags the splitter's first handle to the position, as the mouse does.
    static void dragSplitter(QSplitter& splitter, int position)
    {
        QSplitterHandle* handle = splitter.handle(1);
        const QPoint grip(0, 5);
        const auto send = [handle](QEvent::Type type, QPoint local, QPoint global, Qt::MouseButtons buttons) {
            QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(handle, &event);
        };
        send(QEvent::MouseButtonPress, grip, handle->mapToGlobal(grip), Qt::LeftButton);
        const QPoint target = splitter.mapToGlobal(QPoint(position, 5));
        send(QEvent::MouseMove, handle->mapFromGlobal(target), target, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, handle->mapFromGlobal(target), target, Qt::NoButton);
    }

    // An open window whose standard view is the recording screen, active, as the user has it.
    std::unique_ptr<MainWindow> openWindowWithRecordingScreen(InputRecordingScreen*& screen)
    {
        auto window = openWindow({}, [&screen](MainWindow& opening) {
            opening.setScreenMaker(S::StandardView, [&screen] { return screen = new InputRecordingScreen; });
        });
        activate(*window);
        return window;
    }

    static void activate(MainWindow& window)
    {
        window.activateWindow();
        for (int turn = 0; turn < 100 && !window.isActiveWindow(); ++turn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(window.isActiveWindow());
    }

    // A key pressed as the window system delivers it: to the widget with the focus, after the
    // keys of the commands were looked up. The time orders the keys as the window system does.
    static void pressKey(MainWindow& window, int key, quint64 time, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focus = QApplication::focusWidget();
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        press.setTimestamp(time);
        QApplication::sendEvent(focus ? focus : &window, &press);
    }

    // Mouse events reach the window-system window first, which hands them to the widget under
    // the pointer.
    static void movePointer(MainWindow& window, int x)
    {
        const QPoint local(x, window.height() / 2);
        QMouseEvent move(QEvent::MouseMove, local, window.mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(window.windowHandle(), &move);
    }

    static void turnWheel(MainWindow& window, int x)
    {
        const QPoint local(x, window.height() / 2);
        QWheelEvent wheel(local, window.mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.windowHandle(), &wheel);
    }

    // The pictures the user has selected in the current list's view.
    static void select(MainWindow& window, const QStringList& paths)
    {
        PathArray& selection = window.currentList().selection();
        selection.clear();
        for (const QString& path : paths)
            selection.add(path);
    }

    static QWidget* toolbarStrip(MainWindow& window)
    {
        return window.findChild<QWidget*>(QStringLiteral("toolbarStrip"));
    }

    static QString shownText(const MainWindow& window)
    {
        const auto* placeholder = dynamic_cast<const PlaceholderScreen*>(window.currentScreen());
        return placeholder ? placeholder->shownText() : QString();
    }

    static ScreenTabBar* windowTabBar(MainWindow& window)
    {
        for (ScreenTabBar* bar : window.findChildren<ScreenTabBar*>()) {
            if (bar->group() != ScreenTabs::PicturePages)
                return bar;
        }
        return nullptr;
    }

    test::TempFolder root;
    SettingsStore settings;
    CommentStore comments;
    PictureExtensions extensions;
    FormatRegistry formats;
    PictureReader reader;
    QString pictures;
    QString firstPicture;
    QString secondPicture;
};

} // namespace glimmora::test
