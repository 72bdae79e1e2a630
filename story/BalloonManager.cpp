/*
 * Empties the manager's object of its children, whatever kind they are.
 */
#include "story/BalloonManager.h"

#include "framework/TransformExtensions.h"

void BalloonManager::ClearAllBalloons() {
    if (BalloonManager* manager = Instance())
        KTN::TransformExtensions::DestroyAllChildren(manager->GetTransform());
}
