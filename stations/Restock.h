#pragma once

// A service result that refills item buttons.
class Restock {};
