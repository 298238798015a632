// Every row of the resource groups names a file that exists and loads.
#include "Check.h"
#include "ContentProbe.h"
#include "media/ResourceTables.h"

#include <set>
#include <string>

namespace {

const RegisterCheck registration("resources", 10, [](CheckContext& context) {
    std::set<std::string> seen;
    for (const ResourceRow& row : resourceRows()) {
        // The first row to name a path supplies the owner shown in messages; later rows with that
        // path are not probed again.
        if (!seen.insert(row.path).second) continue;  // one file may serve several rows
        const std::string disk = context.find(row.path);
        const std::string owner = std::string(row.id) + " in group " + resourceGroupName(row.group);
        if (disk.empty()) {
            context.problem(row.path, std::string("missing ") + resourceKindName(row.kind) + " (" + owner + ")");
            continue;
        }
        std::string problem;
        // Pictures and audio are probed through their disk path, fonts through the context with
        // their content path; sound and music share the audio probe.
        switch (row.kind) {
        case ResourceKind::TEXTURE: problem = ContentProbe::picture(disk); break;
        case ResourceKind::FONT: problem = ContentProbe::font(context, row.path); break;
        case ResourceKind::SOUND:
        case ResourceKind::MUSIC: problem = ContentProbe::audio(disk); break;
        }
        // An empty result means the file loaded.
        if (!problem.empty()) context.problem(row.path, problem + " (" + owner + ")");
    }
});

}  // namespace
