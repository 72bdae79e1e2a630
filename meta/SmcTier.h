#pragma once

// One likes tier: the score that completes it, its name, reward and sprites.
class SmcTier {};
