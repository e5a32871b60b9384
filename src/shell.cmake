# Sources of this feature: target_sources(pawlet_core PRIVATE …)
target_sources(pawlet_core PRIVATE
    core/animation_state.cpp core/animation_state.h
)
