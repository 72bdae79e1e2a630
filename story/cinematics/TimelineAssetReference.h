#pragma once
#include "engine/TimelineAsset.h"
#include "framework/ResourceReference.h"

// A timeline named by its resource path.
class TimelineAssetReference : public KTN::ResourceReference<engine::TimelineAsset> {};
