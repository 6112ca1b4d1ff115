@rem Test helper: shows the command line the command processor got, its own name first, then the arguments.
@echo %0 [%*]
