# The game's wings, lowest first (cmake/Wings.cmake). A wing links only wings above it in this list, so the
# list is the order of the layers; tests/checks/Layers.txt gives the same order to the layer test, with the
# reason for each library that holds more than one folder.

# The base wings.
game_wing(framework TREES framework LINKS engine)
game_wing(app_localization DIRS app/localization LINKS framework)
game_wing(app_data DIRS app/data LINKS app_localization)
game_wing(app_ui DIRS app/ui LINKS app_data)
game_wing(level_clock DIRS level/clock LINKS framework)
game_wing(app_effects DIRS app/effects LINKS app_data level_clock)
game_wing(minigames_core DIRS minigames/core LINKS app_ui)

# The simple games (sequences of gesture popups) and the minigames that build on the base wings alone, then
# those that build on another game.
game_wing(minigames_gestures DIRS minigames/gestures LINKS minigames_core level_clock)
foreach(game CloseTheBelt CocktailFill Dereziva InformationDevice XRay Photo TrolleyHiddenObject FindItem Drag
             Champagne Cutting OfficeVault WhackAMole)
  game_wing(minigames_${game} DIRS minigames/${game} LINKS minigames_core level_clock)
endforeach()
foreach(game Basket CocktailBlend RestockShelf)
  game_wing(minigames_${game} DIRS minigames/${game} LINKS minigames_Drag)
endforeach()
foreach(game CheckIn LatteArt)
  game_wing(minigames_${game} DIRS minigames/${game} LINKS minigames_gestures)
endforeach()
foreach(game CheckLobby Clipboard)
  game_wing(minigames_${game} DIRS minigames/${game} LINKS minigames_CheckIn)
endforeach()

# The shift's gameplay: the customers, the stations they visit, the level's course, its HUD and its story, one
# library while these folders still include each other.
game_wing(gameplay
          DIRS characters hud level level/hints level/objectives stations stations/bar stations/hotel
               stations/office story story/cinematics story/dialogues story/phone story/tracks
          LINKS app_effects level_clock minigames_gestures minigames_Champagne minigames_Photo minigames_Cutting
                minigames_Dereziva minigames_WhackAMole)

# Minigames that still take types of the gameplay (characters, services, luggage) in their fields.
foreach(game Armchair LuggageSize LuggageWeight)
  game_wing(minigames_${game} DIRS minigames/${game} LINKS gameplay)
endforeach()
game_wing(minigames_SafetyInstructions DIRS minigames/SafetyInstructions LINKS gameplay minigames_gestures)
game_wing(minigames_Search DIRS minigames/Search LINKS gameplay minigames_Drag)

# The screens around the shifts (world map, shop, likes, stickers, achievements, main screen), the services
# the game reports to, and the development tools.
game_wing(meta TREES meta LINKS gameplay)
game_wing(services TREES services LINKS meta)
game_wing(tools TREES tools LINKS services)

# Start-up, splash and the menus: only the executables and tests build on it. It registers every wing.
set(all_minigames)
foreach(game Armchair Basket Champagne CheckIn CheckLobby Clipboard CloseTheBelt CocktailBlend CocktailFill Cutting
             Dereziva Drag FindItem InformationDevice LatteArt LuggageSize LuggageWeight OfficeVault Photo
             RestockShelf SafetyInstructions Search TrolleyHiddenObject WhackAMole XRay)
  list(APPEND all_minigames minigames_${game})
endforeach()
game_wing(app_shell DIRS app/shell LINKS tools ${all_minigames})
