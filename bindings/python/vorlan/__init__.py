"""Vorlan: a toolkit for the textual notations of SysML v2 and KerML.

The native module is :mod:`vorlan.core`; ``python -m vorlan`` and the
``vorlan`` console script run its command line.
"""
