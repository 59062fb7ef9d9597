#pragma once

namespace analytics {

// Reports pass milestones to the attribution service and resets the counters there.
void MilestoneEvent();

}  // namespace analytics
