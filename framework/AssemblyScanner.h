#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/TypeDescription.h"

namespace KTN {

// Walks every registered type of every module of the type registry once per scan and hands each type to
// the registered processors. Class-wide methods marked with ProcessTypeAttribute are found in the first
// scan's discovery pass and run in its second pass. Each registration serves exactly one pass.
class AssemblyScanner {
public:
    using ProcessTypeDelegate = std::function<void(const engine::TypeDescription*)>;
    using ProcessTypeUserDataDelegate =
        std::function<void(const engine::TypeDescription*, const std::any& userData)>;
    // True: the module (by name) is skipped.
    using AssemblyFilterOutDelegate = std::function<bool(const std::string& module)>;

    // One registered processor: exactly one of the two processors is set.
    struct ScanParameters {
        ScanParameters(ProcessTypeUserDataDelegate process, std::any userData,
                       AssemblyFilterOutDelegate filter);
        ScanParameters(ProcessTypeDelegate process, AssemblyFilterOutDelegate filter,
                       std::string name = "callback");

        bool FilterOutAssembly(const std::string& module) const {
            return m_assemblyFilterOutOut && m_assemblyFilterOutOut(module);
        }
        void Scan(const engine::TypeDescription* type) const;
        // "Process method " and the processor's declaring type and method name.
        std::string ToString() const { return "Process method " + processName; }

        AssemblyFilterOutDelegate m_assemblyFilterOutOut;
        ProcessTypeUserDataDelegate m_processTypeUserData;
        ProcessTypeDelegate m_processType;
        std::any m_userData;
        std::string processName;
    };

    // Marks a class-wide method (const engine::TypeDescription*) -> void as a processor; the optional filter
    // names a class-wide method (const std::string&) -> bool of the same type.
    class ProcessTypeAttribute : public engine::Attribute {
    public:
        ProcessTypeAttribute() = default;
        explicit ProcessTypeAttribute(std::string assemblyFilterName)
            : assemblyFilterName(std::move(assemblyFilterName)) {}
        // The filter, resolved on `type` and kept; none without a name or when no such method exists.
        AssemblyFilterOutDelegate AssemblyFilter(const engine::TypeDescription* type) const;

        std::string assemblyFilterName;
        mutable AssemblyFilterOutDelegate assemblyFilter;
    };

    static void Register(ProcessTypeUserDataDelegate processTypeUserData, std::any userData,
                         AssemblyFilterOutDelegate assemblyFilterOut = {});
    static void Register(ProcessTypeDelegate processType, AssemblyFilterOutDelegate assemblyFilterOut = {});
    // Runs the registered processors over all types; a scan started by a processor logs "Already scanning".
    static void Scan();
    // The discovery processor.
    static void ProcessType(const engine::TypeDescription* type);
    static void AddToAutoBuild(const engine::TypeDescription* type,
                               const ProcessTypeAttribute& processTypeAttribute,
                               const engine::MethodInfo& methodInfo);
    // Ready-made filters: skip every module but the game's, or but the game's and the engine's.
    static bool OnlyProject(const std::string& module);
    static bool OnlyProjectAndEngine(const std::string& module);
    static std::vector<const engine::TypeDescription*> GetTypes(const std::string& assembly);

private:
    static void Pass(std::vector<ScanParameters> processors);
};

}  // namespace KTN
