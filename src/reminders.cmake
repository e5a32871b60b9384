# Sources of this feature: target_sources(pawlet_core PRIVATE …)
