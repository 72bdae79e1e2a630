#pragma once
// The text effects of the visual feedback manager: a floating text or a centred message copied from its
// template onto a text canvas of its own at a world point, which the effect destroys together with itself.
// The manager's text operations hand their work here.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "hud/VFXManager.h"

class VFXManager::TextEffects {
public:
    explicit TextEffects(VFXManager& manager) : manager(manager) {}

    GenericTextFeedbackUI* Generic(const std::string& text, glm::vec3 position);
    TextWithScoreFeedbackUI* WithScore(const std::string& text, int score, glm::vec3 position,
                                       TextWithScoreFeedbackUI* effectTemplate, const char* field);
    VFXMessageFeedbackUI* Message(const std::string& text, int delayBeforeDisappearAnimation,
                                  const std::vector<engine::Sprite*>& icons, bool useUnlockVFX,
                                  glm::vec3 position);
    VFXSimpleText* Simple(const FeedbackSimpleText& message);
    // The world point of the centred messages; the origin without an anchor.
    glm::vec3 MessageAnchor() const;

private:
    // The effect copied from its template under a new text canvas at the point, linked to that canvas;
    // none, with an error line naming the field, without a template.
    template <class T>
    T* OnTextCanvas(const char* field, const T* effectTemplate, glm::vec3 position);

    VFXManager& manager;
};
