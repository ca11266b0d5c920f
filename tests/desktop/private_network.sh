#!/bin/sh
# Runs a command in the network namespace it was started in (by unshare --net),
# with the loopback interface up, so its servers' ports are its own.
/sbin/ip link set lo up && exec "$@"
