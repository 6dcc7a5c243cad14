#pragma once

#include "engine/input/input.h"
#include "engine/scene/singleton.h"
#include "engine/text/log.h"

namespace orsk {
class Button;
class Label;
class Tabs;
class Widget;
} // namespace orsk

namespace orsk::dev {

class LogLine;

/// A tab's panel that has to be set up once it is made.
class IDebugPanel {
public:
    virtual ~IDebugPanel() = default;
    virtual void SetupPanel() = 0;
};

/// A tab of the overlay: its label, and how its panel is made.
struct DebugTabEntry {
    std::string tabName;
    /// Fills a new column with the tab's widgets, and adds its component.
    void (*buildPanel)(Object& panel) = nullptr;
};

/// The developer overlay: a row of tabs, the panel of one of them, and the latest line of the log.
class DebugPanelUI final : public Component {
public:
    Ref<Tabs> tabButtonRoot;
    Ref<Widget> contentRoot;
    Ref<LogLine> logText;
    Ref<Button> closeButton;
    std::vector<DebugTabEntry> tabEntries;

    void SwitchToTab(const DebugTabEntry& entry);
    void OnCloseClicked();
    void HandleLog(LogLevel level, const std::string& condition);

private:
    void Created() override;

    Ref<Object> currentTabPanel;
};

/// Opens and closes the overlay over whatever scene is running. The overlay goes with its scene.
class DebugPanelManager final : public Survivor<DebugPanelManager> {
public:
    Key toggleKey = Key::F1;

    void TogglePanel();

private:
    void Update() override;

    Ref<Object> currentPanel;
};

} // namespace orsk::dev
