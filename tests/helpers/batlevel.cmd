@rem Test helper: ends with the exit code of a program it runs with its argument, read from its own ERRORLEVEL.
@cmd /c exit %1
@exit /b %errorlevel%
