# Sourced by the scripts that start programs for the demo: demo_scope <build folder> points the
# settings of every program started afterwards at the demo's own scope below the build
# folder (user: demo-config/, machine: demo-config-machine/), never at the user's own.
demo_scope() {
  export XDG_CONFIG_HOME="$1/demo-config"
  export XDG_CONFIG_DIRS="$1/demo-config-machine"
}
