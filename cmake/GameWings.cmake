# The game's wings, lowest first (cmake/Wings.cmake). A wing links only wings above it in this list, so the
# list is the order of the layers; tests/checks/Layers.txt gives the same order to the layer test, with the
# reason for each library that holds more than one folder.

# The base wings.
game_wing(framework TREES framework LINKS engine)
game_wing(app_localization DIRS app/localization LINKS framework)
game_wing(app_data DIRS app/data LINKS app_localization)
game_wing(app_ui DIRS app/ui LINKS app_data)
game_wing(level_clock DIRS level/clock LINKS framework)
game_wing(minigames_core DIRS minigames/core LINKS app_ui)

# Minigames that build on the base wings alone.
foreach(game CloseTheBelt CocktailFill Dereziva InformationDevice XRay)
  game_wing(minigames_${game} DIRS minigames/${game} LINKS minigames_core level_clock)
endforeach()

# The shift's gameplay and everything around it, one library while the folders still include each other.
game_wing(gameplay
          DIRS app characters hud level level/hints level/objectives meta meta/achievements meta/mainscreen
               meta/shop meta/worldmap minigames minigames/gestures services services/publisher stations
               stations/bar stations/hotel stations/office story story/cinematics story/dialogues story/phone
               story/tracks tools tools/balancing tools/tests
               minigames/Armchair minigames/Basket minigames/Champagne minigames/CheckIn minigames/CheckLobby
               minigames/Clipboard minigames/CocktailBlend minigames/Cutting minigames/Drag minigames/FindItem
               minigames/LatteArt minigames/LuggageSize minigames/LuggageWeight minigames/OfficeVault
               minigames/Photo minigames/RestockShelf minigames/SafetyInstructions minigames/Search
               minigames/TrolleyHiddenObject minigames/WhackAMole
          LINKS level_clock minigames_core minigames_CloseTheBelt minigames_CocktailFill minigames_Dereziva
                minigames_InformationDevice minigames_XRay)

# Start-up, splash and the menus: only the executables and tests build on it.
game_wing(app_shell DIRS app/shell LINKS gameplay)
