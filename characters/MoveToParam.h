#pragma once

// A walk of a character to a destination.
class MoveToParam {};
