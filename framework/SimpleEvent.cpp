/*
 * Passes a parameterless call from scene bindings on to the listeners of `simpleEvent`.
 */
#include "framework/SimpleEvent.h"

void SimpleEvent::Trigger() { simpleEvent.Invoke(); }
