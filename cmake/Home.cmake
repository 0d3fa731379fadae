# Fills the installation home of the build tree (build/home): the dictionary and its companion files.
# Each output is rebuilt only when its sources change.
