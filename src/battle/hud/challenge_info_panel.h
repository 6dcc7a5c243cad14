#pragma once

#include "engine/scene/singleton.h"

namespace orsk {

class Button;
class Label;
class Widget;

/// A button that appears with a wave's challenge, and the note that explains it.
class ChallangeInfoPanel final : public Singleton<ChallangeInfoPanel> {
public:
    Ref<Button> challangeInfoButton;
    Ref<Widget> challangeInfoPanel;
    Ref<Label> challangeDescriptionText;

    void PrepareChallangeInfo(std::string description);
    void OpenPanel();
    void ClosePanel();

private:
    std::string currentDescription;
};

Widget& AddChallengeInfo(Object& parent);

} // namespace orsk
