#pragma once

#include <string>

#include "engine/widgets/Controls.h"

namespace Vessa {

/// Five prepared message boxes, of which one shows at a time.
class Alerts : public Component {
public:
    static inline Alerts* Instance = nullptr;

    Alerts();
    ~Alerts() override;

    Node& uiPleaseWait;
    Node& uiNoConnection;
    Node& uiCloudSaveFound;
    Node& uiGenericFailed;
    Node& uiLoading;

    /// `onOK` runs when the box's button is pressed.
    void Show(Node& root, Action onOK = {});
    void Show_PleaseWait() { Show(uiPleaseWait); }
    void Show_NoConnection() { Show(uiNoConnection); }
    void Show_CloudSaveFound(Action onOK) { Show(uiCloudSaveFound, std::move(onOK)); }
    void Show_GenericFailed(Action onOK) { Show(uiGenericFailed, std::move(onOK)); }
    void Show_Loading() { Show(uiLoading); }
    void Hide();
    void OnAlertButtonClick();

private:
    enum class Kind { wait, acknowledge };
    Node& AddBox(std::string key, Kind kind);

    Node* _currentAlert = nullptr;
    Action _okCallback;
};

}  // namespace Vessa
