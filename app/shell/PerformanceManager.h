#pragma once
#include <string>

#include "app/data/PerformanceQuality.h"
#include "characters/Fwd.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/SavedType.h"
#include "framework/Singleton.h"

// The name of a level ("Low" ... "Ultra"), as it is stored.
const char* ToString(PerformanceQuality quality);

// The graphics-quality manager, kept across scene loads. It keeps the level as a stored global setting and
// applies it (Ultra renders at the device's own resolution, the others at 720 lines). While "QualityProbing"
// is stored as set it finds the level by itself: inside busy levels it measures the frame rate over
// `probeDuration` seconds of real time and steps the level down below `minFPS` and up above `maxFPS`, until
// the level holds or would swing back.
class PerformanceManager : public KTN::PersistentSingleton<PerformanceManager> {
public:
    using Quality = PerformanceQuality;
    static constexpr Quality MaxQuality = Quality::Ultra;

    ENGINE_TYPE(PerformanceManager, KTN::PersistentSingleton<PerformanceManager>)
    void Describe(engine::FieldVisitor& visitor) override;

    // The stored level under "Quality": its name as text; a missing or unknown name reads as High.
    class SavedQuality : public KTN::SavedPlayerData<Quality> {
    public:
        SavedQuality(std::string key, Quality defaultValue);
    };

    // The stored level. Setting it stores it and, when the manager exists, applies it.
    static Quality CurrentQuality();
    static void CurrentQuality(Quality value);
    // The stored "QualityProbing" flag. Clearing it with a manager present holds the frame rate again.
    static bool IsProbing();
    static void IsProbing(bool value);

    // Ultra: the original resolution; other levels 720 lines. Then raises `OnQualitySet`.
    void ApplyQuality();
    static void SetOriginalResolution();
    static void Set_720p();
    static void Set_1080p();
    // Full screen at `height` lines, keeping the width-to-height ratio recorded at the first call.
    static void SetResolution(int height);
    // The target frame rate (at least 1000 while probing); vertical sync off.
    static void SetTargetFrameRate(int rate);
    void ApplyTargetFrameRate();
    // Listens for busy levels and starts the search, paused unless `startImmediately`.
    void SetUpProbing(bool startImmediately);
    engine::Routine ProbeQuality();

    // The settings menu's slider (whole numbers 0 to 3) and switch: the player's choice ends the search.
    static void UserSetQuality(float value);
    static void UserSetQuality(bool value);
    static bool IsHD();

    // Debug entries of the cheat menu.
    static std::string ShowQuality();
    static std::string MinFPS();
    static std::string MaxFPS();
    static void SetMinFPS(int fps);
    static void SetMaxFPS(int fps);
    static void RetryAutoQuality();
    static std::string Framerate();
    static void TargetFramerate(int rate);
    static void FPS_30();
    static void FPS_60();
    static void Set_AntiAliasing_x0();
    static void Set_AntiAliasing_x2();
    static void Set_AntiAliasing_x4();
    static void Set_AntiAliasing_x8();
    static std::string DisplayAAValue();
    static void CurrentAntialiasing() {}
    static void LogQuality(const std::string& txt);

    // Class-wide values.
    static int defaultHeigth();
    static float originalRatio();

    void OnCreated() override;
    void OnDestroyed() override;

    int targetFrameRate = 60;
    int handheldFrameRate = 30;
    int vSyncCount = 2;
    float probeDuration = 10.0f;
    int minFPS = 27;
    int maxFPS = 45;
    int minimumCustomerToStartProbing = 3;
    float maxSizeInInchFor720P = 7.8f;
    bool pauseQualityProbing = false;

private:
    // The manager when one has been made; never makes one.
    static PerformanceManager* Existing();
    void OnCustomerSpawned(Customer* customer);
    void OnClearLevel();
};

// Puts the engine's quality preset to level 2 when its scene starts.
class QualitySetter : public KTN::KTNComponent {
public:
    ENGINE_TYPE(QualitySetter, KTN::KTNComponent)
    engine::Routine Init() override;
};
