#pragma once
// Forward declarations of this folder's types, for headers that only pass them by pointer.

class LevelBalancing;
