# Prints a backtrace for every allocation between each pair of calls to orsk::bench::Allocations(), which bracket the
# measured frames of `Crowd` and `March`, and every frame of the survey's `Level`, counted or not.
#
#   gdb -batch -x bench/allocations.gdb --args build/release/orskaldia-bench --benchmark_filter='^Crowd/1000$'
#   xvfb-run -a gdb -batch -x bench/allocations.gdb --args build/release/orskaldia-survey --benchmark_filter=^Level/Level_8/
set pagination off
set confirm off
set print frame-arguments none
set $calls = 0
break orsk::bench::Allocations
commands
  silent
  set $calls = $calls + 1
  if $calls % 2 == 1
    enable 2
  else
    disable 2
  end
  continue
end
break -qualified operator new(unsigned long)
disable 2
commands
  silent
  bt 12
  continue
end
run
