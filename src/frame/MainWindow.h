#pragma once

#include "frame/MainControls.h"
#include "frame/Shortcuts.h"
#include "frame/WindowState.h"

#include <QWidget>
#include <functional>

namespace orvo::frame {

// The main window frmDict: its controls, its shared state and its key preview. What the controls do
// is wired by the subsystems that own each command.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    MainControls& controls() { return controls_; }
    const MainControls& controls() const { return controls_; }
    WindowState& state() { return state_; }
    const WindowState& state() const { return state_; }
    Commands& commands() { return commands_; }

    // While on, the window's own key-up handler runs before that of the control with the focus.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // Run when the window becomes active and when it is closed (set by the start-up code).
    std::function<void()> onActivate;
    std::function<void()> onUnload;

    // A modal dialog of the window has closed: the window is active again and runs its activation, also
    // where the platform never reported the dialog taking the activation away.
    void reactivate();

    // Closes the window: the unload runs once, however the close was asked for.
    void unload();
    bool isUnloaded() const { return unloaded_; }

signals:
    // The window's own key-up handler saw this key (with key preview on).
    void previewKeyUp(int keyCode, int shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void onFocusChanged(QWidget* old, QWidget* now);

    MainControls controls_;
    WindowState state_;
    Commands commands_;
    bool keyPreview_ = false;
    bool unloaded_ = false;
};

} // namespace orvo::frame
