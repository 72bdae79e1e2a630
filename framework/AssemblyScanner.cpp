/*
 * Runs queued processors over the types in the type registry. Register appends to a queue in the
 * shared state, and Scan takes that queue out and gives it to Pass, so each entry is used up by
 * one pass. The first scan makes two passes: ProcessType joins the first one and collects the
 * marked methods, which then lead the second. Later scans make a single pass over what was
 * registered since.
 */
#include "framework/AssemblyScanner.h"

#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/RuntimeLocal.h"
#include "engine/TypeRegistry.h"
#include "framework/ReflectionExtensions.h"

namespace KTN {

namespace {

// The first list waits for the next pass; the second gathers what discovery finds.
// `m_autoScanDone` is never cleared here, which limits discovery to the first scan, while
// `scanning` is true only during a scan.
struct ScannerState {
    std::vector<AssemblyScanner::ScanParameters> s_scanParameters;
    std::vector<AssemblyScanner::ScanParameters> s_autoBuildParameters;
    bool m_autoScanDone = false;
    bool scanning = false;
};

ScannerState& State() {
    return engine::RuntimeLocal<ScannerState>::Get();
}

bool StartsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match only at the start, so the rest of the text is
    // not searched.
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

AssemblyScanner::ScanParameters::ScanParameters(ProcessTypeUserDataDelegate process, std::any userData,
                                                AssemblyFilterOutDelegate filter)
    : m_assemblyFilterOutOut(std::move(filter)),
      m_processTypeUserData(std::move(process)),
      m_userData(std::move(userData)),
      processName("callback") {}

AssemblyScanner::ScanParameters::ScanParameters(ProcessTypeDelegate process, AssemblyFilterOutDelegate filter,
                                                std::string name)
    : m_assemblyFilterOutOut(std::move(filter)),
      m_processType(std::move(process)),
      processName(std::move(name)) {}

void AssemblyScanner::ScanParameters::Scan(const engine::TypeDescription* type) const {
    // The constructor used decides which delegate is set. A registration made with an empty
    // callback reaches the second call and throws std::bad_function_call, so processors must be
    // callable.
    if (m_processType)
        m_processType(type);
    else
        m_processTypeUserData(type, m_userData);
}

AssemblyScanner::AssemblyFilterOutDelegate AssemblyScanner::ProcessTypeAttribute::AssemblyFilter(
    const engine::TypeDescription* type) const {
    // A filter already resolved is returned as it is. A null type resolves nothing, and a later
    // call with a type can still do so.
    if (assemblyFilter || assemblyFilterName.empty() || type == nullptr) return assemblyFilter;
    for (const engine::MethodInfo& method : type->methods) {
        if (method.name == assemblyFilterName && method.IsStatic()) {
            assemblyFilter = ReflectionExtensions::MakeDelegate<AssemblyFilterOutDelegate>(&method);
            // The first static method of that name settles the search, even when no delegate could
            // be made from it.
            break;
        }
    }
    return assemblyFilter;
}

void AssemblyScanner::Register(ProcessTypeUserDataDelegate processTypeUserData, std::any userData,
                               AssemblyFilterOutDelegate assemblyFilterOut) {
    State().s_scanParameters.emplace_back(std::move(processTypeUserData), std::move(userData),
                                          std::move(assemblyFilterOut));
}

void AssemblyScanner::Register(ProcessTypeDelegate processType, AssemblyFilterOutDelegate assemblyFilterOut) {
    State().s_scanParameters.emplace_back(std::move(processType), std::move(assemblyFilterOut));
}

void AssemblyScanner::Scan() {
    ScannerState& state = State();
    if (state.scanning) {
        engine::Debug::LogError("Already scanning");
        // Returns before the guard below exists, so the flag of the outer scan stays set.
        return;
    }
    state.scanning = true;
    // Clears the flag on every way out, including an exception from a processor; otherwise all
    // later scans would be refused.
    struct Done {
        ScannerState& state;
        ~Done() { state.scanning = false; }
    } done{state};
    if (!state.m_autoScanDone) {
        state.m_autoScanDone = true;
        state.s_autoBuildParameters.clear();
        // Discovery goes last in the queue, so within each module the processors registered
        // earlier see the types first.
        state.s_scanParameters.emplace_back(&AssemblyScanner::ProcessType, AssemblyFilterOutDelegate{},
                                            "AssemblyScanner.ProcessType");
        // The queue is emptied before the pass starts, so what a processor registers meanwhile
        // lands in the fresh queue and not in the list being walked.
        Pass(std::exchange(state.s_scanParameters, {}));
        // The discovered processors make the next pass, before any registered meanwhile.
        std::vector<ScanParameters> next = std::exchange(state.s_autoBuildParameters, {});
        // If discovery found A and B while a processor registered C, the second pass runs A, B, C.
        for (ScanParameters& registered : state.s_scanParameters) next.push_back(std::move(registered));
        state.s_scanParameters = std::move(next);
    }
    // The second pass of the first scan, or the only pass of a later one.
    Pass(std::exchange(state.s_scanParameters, {}));
}

// Taken out of the state before it runs: registrations made by a processor go to the next scan.
void AssemblyScanner::Pass(std::vector<ScanParameters> processors) {
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    for (const std::string& module : registry.Modules()) {
        // Fetched when the first processor accepts the module and shared by the rest; a module
        // that all of them filter out is never listed.
        std::optional<std::vector<const engine::TypeDescription*>> types;
        for (const ScanParameters& processor : processors) {
            if (processor.FilterOutAssembly(module)) continue;
            if (!types) types = GetTypes(module);
            for (const engine::TypeDescription* type : *types) processor.Scan(type);
        }
    }
}

void AssemblyScanner::ProcessType(const engine::TypeDescription* type) {
    for (const engine::MethodInfo& method : type->methods) {
        // A processor is called without an object, so instance methods cannot serve.
        if (!method.IsStatic()) continue;
        for (const auto& attribute : method.attributes) {
            if (auto* marker = dynamic_cast<const ProcessTypeAttribute*>(attribute.get()))
                AddToAutoBuild(type, *marker, method);
        }
    }
}

void AssemblyScanner::AddToAutoBuild(const engine::TypeDescription* type,
                                     const ProcessTypeAttribute& processTypeAttribute,
                                     const engine::MethodInfo& methodInfo) {
    ProcessTypeDelegate process = ReflectionExtensions::MakeDelegate<ProcessTypeDelegate>(&methodInfo);
    if (!process) return;  // not of the processor's signature
    State().s_autoBuildParameters.emplace_back(std::move(process), processTypeAttribute.AssemblyFilter(type),
                                               type->name + "." + methodInfo.name);
}

bool AssemblyScanner::OnlyProject(const std::string& module) {
    // True means skip, hence the negation. Only the prefix is compared, so modules whose names
    // merely begin with the game module's name are kept too.
    return !StartsWith(module, engine::TypeRegistry::kGameModule);
}

bool AssemblyScanner::OnlyProjectAndEngine(const std::string& module) {
    return !StartsWith(module, engine::TypeRegistry::kGameModule) &&
           !StartsWith(module, engine::TypeRegistry::kEngineModule);
}

std::vector<const engine::TypeDescription*> AssemblyScanner::GetTypes(const std::string& assembly) {
    return engine::TypeRegistry::Global().TypesOf(assembly);
}

}  // namespace KTN
